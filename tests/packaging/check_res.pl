#!/usr/bin/perl
# Reads a compiled Windows resource file (.res) and checks what the program
# file of tanapiko needs: icon group 1 holding every image of the icon, and
# the version block 1 in Japanese with its strings and numbers.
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
sub nameOrId {
    my ($offset) = @_;
    if (unpack('v', substr($res, $offset, 2)) == 0xFFFF) {
        return (unpack('v', substr($res, $offset + 2, 2)), $offset + 4);
    }
    my $end = $offset;
    $end += 2 while unpack('v', substr($res, $end, 2)) != 0;
    return (decode('UTF-16LE', substr($res, $offset, $end - $offset)), $end + 2);
}

# Every resource: type, name, language, data.
my @resources;
my $offset = 0;
while ($offset + 8 <= length $res) {
    my ($dataSize, $headerSize) = unpack('V V', substr($res, $offset, 8));
    last if $headerSize < 32;
    my ($type, $afterType) = nameOrId($offset + 8);
    my ($name, $afterName) = nameOrId($afterType);
    my $fixed = align4($afterName);
    my (undef, undef, $language) = unpack('V v v', substr($res, $fixed, 8));
    my $data = substr($res, $offset + $headerSize, $dataSize);
    push @resources, { type => $type, name => $name, lang => $language, data => $data }
        unless $dataSize == 0 && $type eq '0';
    $offset = align4($offset + $headerSize + $dataSize);
}
check($offset == length $res, "the file is whole resources, end to end");

my %RT = (ICON => 3, GROUP_ICON => 14, VERSION => 16);
my @groups = grep { $_->{type} eq $RT{GROUP_ICON} } @resources;
my @icons = grep { $_->{type} eq $RT{ICON} } @resources;

# The icon group 1: one entry per image of the .ico, each the size of an
# icon image that is there, and that image a bitmap or a PNG.
check(@groups == 1 && $groups[0]{name} eq '1', "one icon group, numbered 1");
my ($icoReserved, $icoType, $icoCount) = unpack('v v v', $ico);
check($icoReserved == 0 && $icoType == 1 && $icoCount > 0, "the .ico has $icoCount images");
if (@groups) {
    my $group = $groups[0]{data};
    my ($reserved, $kind, $count) = unpack('v v v', $group);
    check($reserved == 0 && $kind == 1, "the group is an icon group");
    check($count == $icoCount, "the group holds all $icoCount images of the .ico ($count)");
    for my $i (0 .. $count - 1) {
        my ($w, $h, $colours, undef, $planes, $bits, $bytes, $id) = unpack('C C C C v v V v', substr($group, 6 + 14 * $i, 14));
        my ($image) = grep { $_->{name} eq $id } @icons;
        check(defined $image && length($image->{data}) == $bytes, "image $id of the group is there, $bytes bytes");
        next unless defined $image;
        my $head = substr($image->{data}, 0, 8);
        check(unpack('V', $head) == 40 || $head eq "\x89PNG\r\n\x1a\n", "image $id is a bitmap or a PNG");
        # The same bytes as in the .ico, image by image.
        my ($icoBytes, $icoOffset) = unpack('V V', substr($ico, 6 + 16 * $i + 8, 8));
        check(substr($ico, $icoOffset, $icoBytes) eq $image->{data}, "image $id is the .ico's image " . ($i + 1));
    }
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
