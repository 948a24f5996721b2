#!/usr/bin/perl
# Reads a compiled Windows resource file (.res) and checks what the program
# file of tanapiko needs: icon group 1 holding the one image of the icon as
# image 30001, both language neutral, and the version block 1 in Japanese
# with its strings and numbers.
# Usage: check_res.pl FILE.res ICON.ico
use strict;
use warnings;
use Encode qw(decode);

my ($resFile, $icoFile) = @ARGV;
my $res = slurp($resFile);
my $ico = slurp($icoFile);
my $failed = 0;

sub slurp {
    my ($path) = @_;
    open(my $fh, '<:raw', $path) or die "cannot read $path: $!\n";
    local $/;
    my $content = <$fh>;
    close $fh;
    return $content;
}
sub check {
    my ($ok, $what) = @_;
    print(($ok ? "ok: " : "FAIL: "), $what, "\n");
    $failed = 1 unless $ok;
}
sub align4 { return ($_[0] + 3) & ~3; }

# A type or a name: 0xFFFF and a number, or a NUL-terminated UTF-16 string.
# The third value says which: a name "30001" is not the id 30001.
sub nameOrId {
    my ($offset) = @_;
    if (unpack('v', substr($res, $offset, 2)) == 0xFFFF) {
        return (unpack('v', substr($res, $offset + 2, 2)), $offset + 4, 1);
    }
    my $end = $offset;
    $end += 2 while unpack('v', substr($res, $end, 2)) != 0;
    return (decode('UTF-16LE', substr($res, $offset, $end - $offset)), $end + 2, 0);
}

# Every resource: type, name, language, data.
my @resources;
my $offset = 0;
while ($offset + 8 <= length $res) {
    my ($dataSize, $headerSize) = unpack('V V', substr($res, $offset, 8));
    last if $headerSize < 32;
    my ($type, $afterType) = nameOrId($offset + 8);
    my ($name, $afterName, $numbered) = nameOrId($afterType);
    my $fixed = align4($afterName);
    my (undef, undef, $language) = unpack('V v v', substr($res, $fixed, 8));
    my $data = substr($res, $offset + $headerSize, $dataSize);
    push @resources, { type => $type, name => $name, numbered => $numbered, lang => $language, data => $data }
        unless $dataSize == 0 && $type eq '0';
    $offset = align4($offset + $headerSize + $dataSize);
}
check($offset == length $res, "the file is whole resources, end to end");

my %RT = (ICON => 3, GROUP_ICON => 14, VERSION => 16);
my @groups = grep { $_->{type} eq $RT{GROUP_ICON} } @resources;
my @icons = grep { $_->{type} eq $RT{ICON} } @resources;

# The icon group 1: exactly one entry, pointing at image 30001, which is the
# .ico's one image byte for byte. The id 30001 is fixed; windres numbers the
# images of an ICON statement itself (from 1), so the .rc must not use one.
my $imageId = 30001;
check(@groups == 1 && $groups[0]{numbered} && $groups[0]{name} eq '1', "one icon group, numbered 1");
check(@groups && $groups[0]{lang} == 0, "the icon group is language neutral");
my ($icoReserved, $icoType, $icoCount) = unpack('v v v', $ico);
check($icoReserved == 0 && $icoType == 1 && $icoCount == 1, "the .ico has one image ($icoCount)");
my @icoEntry = unpack('C C C C v v V V', substr($ico, 6, 16));
my ($icoBytes, $icoOffset) = @icoEntry[6, 7];
my $icoImage = substr($ico, $icoOffset // 0, $icoBytes // 0);
check(@icons == 1, "one icon image in the file (" . scalar(@icons) . ")");
if (@groups) {
    my $group = $groups[0]{data};
    my ($reserved, $kind, $count) = unpack('v v v', $group);
    check($reserved == 0 && $kind == 1, "the group is an icon group");
    check($count == 1 && length($group) == 6 + 14, "the group holds exactly one image ($count)");
    my ($w, $h, $colours, $zero, $planes, $bits, $bytes, $id) = unpack('C C C C v v V v', substr($group, 6, 14));
    check(($id // 0) == $imageId, "the group's image is $imageId (" . ($id // 'none') . ")");
    check(join(',', map { $_ // '' } $w, $h, $colours, $zero, $planes, $bits, $bytes)
          eq join(',', map { $_ // '' } @icoEntry[0 .. 6]),
          "the group's entry is the .ico's entry (size, colours, planes, bits, bytes)");
}
my ($image) = grep { $_->{numbered} && $_->{name} eq $imageId } @icons;
check(defined $image, "icon image $imageId is there");
if (defined $image) {
    check($image->{lang} == 0, "icon image $imageId is language neutral");
    check(unpack('V', substr($image->{data}, 0, 4)) == 40, "icon image $imageId is a bitmap");
    check($image->{data} eq $icoImage, "icon image $imageId is the .ico's image, $icoBytes bytes");
}

# The version block 1, Japanese.
my @versions = grep { $_->{type} eq $RT{VERSION} } @resources;
check(@versions == 1 && $versions[0]{name} eq '1', "one version block, numbered 1");
check(@versions && $versions[0]{lang} == 0x0411, "the version block is Japanese (0x0411)");
exit 1 unless @versions;
my $info = $versions[0]{data};

# The tree of the version block: key, value and children of each node.
sub node {
    my ($at) = @_;
    my ($length, $valueLength, $isText) = unpack('v v v', substr($info, $at, 6));
    my $end = $at + 6;
    $end += 2 while unpack('v', substr($info, $end, 2)) != 0;
    my $key = decode('UTF-16LE', substr($info, $at + 6, $end - $at - 6));
    my $valueAt = align4($end + 2);
    my $valueBytes = $isText ? 2 * $valueLength : $valueLength;
    my $value = substr($info, $valueAt, $valueBytes);
    my @children;
    my $child = align4($valueAt + $valueBytes);
    while ($child < $at + $length) {
        my $sub = node($child);
        push @children, $sub;
        $child = align4($child + $sub->{length});
    }
    return { key => $key, value => $value, text => $isText, length => $length, children => \@children };
}
sub childNamed {
    my ($parent, $key) = @_;
    my ($found) = grep { $_->{key} eq $key } @{ $parent->{children} };
    return $found;
}
my $root = node(0);
check($root->{key} eq 'VS_VERSION_INFO', "the block is VS_VERSION_INFO");
my ($signature, undef, $fileMS, $fileLS, $productMS, $productLS) = unpack('V6', $root->{value});
check(($signature // 0) == 0xFEEF04BD, "fixed file info present");
check(($fileMS // 0) == 0x00010000 && ($fileLS // 1) == 0, "FILEVERSION 1,0,0,0");
check(($productMS // 0) == 0x00010000 && ($productLS // 1) == 0, "PRODUCTVERSION 1,0,0,0");

my $strings = childNamed($root, 'StringFileInfo');
my $japanese = $strings ? childNamed($strings, '041104B0') : undef;
check(defined $japanese, "the string table 041104B0");
my %expected = (
    ProductName => 'tanapiko',
    InternalName => 'tanapiko',
    OriginalFilename => 'tanapiko.exe',
    FileVersion => '1.00',
    ProductVersion => '1.00',
);
for my $key (sort keys %expected) {
    my $string = $japanese ? childNamed($japanese, $key) : undef;
    my $value = $string ? decode('UTF-16LE', $string->{value}) =~ s/\0+$//r : undef;
    check(defined $value && $string->{text} && $value eq $expected{$key},
          "$key is \"$expected{$key}\"" . (defined $value ? " (\"$value\")" : " (missing)"));
    # As a person's tools see it: the value right after its key, UTF-16LE.
    my $pair = quotemeta(Encode::encode('UTF-16LE', "$key\0")) . '(?:\0\0)?' . quotemeta(Encode::encode('UTF-16LE', "$expected{$key}\0"));
    check(scalar($info =~ /$pair/), "$key and its value are there as UTF-16LE");
}
my $variables = childNamed($root, 'VarFileInfo');
my $translation = $variables ? childNamed($variables, 'Translation') : undef;
check(defined $translation && $translation->{value} eq pack('v v', 0x0411, 0x04B0), "Translation 0x411, 0x4B0");

exit $failed;
